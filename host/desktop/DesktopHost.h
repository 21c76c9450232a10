#pragma once

namespace host {

class GameRuntime;
class Script;

// Runs a launched game in an SDL window until it is closed (or the script, when given, ends).
// The mouse is the finger; Escape and Backspace are the back key. Returns the exit code.
int runDesktop(GameRuntime& runtime, const Script* script);

}  // namespace host
