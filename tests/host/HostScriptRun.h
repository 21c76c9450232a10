#pragma once

#include <string>
#include <vector>

// Runs the repository's script in the headless host with the seed and gives back its trace, or
// "" when the host did not exit with 0.
std::string traceOfScript(const std::string& scriptName, int seed);

// Each mark found in the trace after the one before it; the first one missing comes back, or ""
// when all are there in order.
std::string firstMarkMissing(const std::string& trace, const std::vector<std::string>& marks);
