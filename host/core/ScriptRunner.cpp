/*
 * Plays a parsed script by turning each command into the matching call on the runtime, in script
 * order. The run ends early at a quit, which counts as success, or at a screenshot that cannot be
 * written, which leaves the script line and file name in the error text.
 */
#include "host/core/ScriptRunner.h"

#include "engine/render/Image.h"
#include "host/core/GameRuntime.h"

namespace host {

bool ScriptRunner::run(const Script& script) {
    using Kind = ScriptCommand::Kind;
    for (const ScriptCommand& c : script.commands()) {
        switch (c.kind) {
            case Kind::WAIT:
                runtime_.advance(c.seconds);
                break;
            case Kind::TAP:
                runtime_.tap(c.from);
                break;
            // Down, move and up use the default touch id 0, so a script plays with one finger.
            case Kind::DOWN:
                runtime_.touchDown(c.from);
                break;
            case Kind::MOVE:
                runtime_.touchMove(c.from);
                break;
            case Kind::UP:
                runtime_.touchUp(c.from);
                break;
            case Kind::DRAG:
                runtime_.drag(c.from, c.to, c.seconds);
                break;
            case Kind::BACK:
                runtime_.back();
                break;
            case Kind::SCREENSHOT:
                if (!screenshot(c.file)) {
                    error_ = "line " + std::to_string(c.line) + ": cannot write " + c.file;
                    return false;
                }
                break;
            // Commands after a quit are not played.
            case Kind::QUIT:
                return true;
        }
    }
    return true;
}

bool ScriptRunner::screenshot(const std::string& file) {
    return runtime_.captureFrame().savePng(file);
}

}  // namespace host
