#pragma once

#include <fstream>
#include <string>

namespace host {

// Writes one line per scene change, sound call, analytics event, bridge call and engine log line,
// each stamped with its frame time, for as long as it lives.
class Trace {
public:
    explicit Trace(const std::string& path);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    bool isOpen() const { return out_.is_open(); }

private:
    void write(double time, const char* kind, const std::string& text);

    std::ofstream out_;
    int logObserver_ = -1;
    int audioObserver_ = -1;
    int bridgeObserver_ = -1;
};

}  // namespace host
