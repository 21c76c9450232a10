#pragma once

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

// The repository's level scripts, played by the headless host binary.
namespace levelscript {

// Plays host/scripts/NAME with the seed and gives back its trace; empty when the host failed.
std::string traceOf(const std::string& name, unsigned seed);

// Each mark must stand in the trace after the one before it.
testing::AssertionResult inOrder(const std::string& trace,
                                 std::initializer_list<const char*> marks);

}  // namespace levelscript
