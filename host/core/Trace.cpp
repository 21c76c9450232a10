/*
 * Writes a running text record of what the engine does. The constructor opens the file and hooks
 * the log, the audio recorder, the Java bridge and the director; each hook formats its event and
 * hands it to one shared writer. The hooks capture this object, so the destructor takes them out
 * again. An observer id of -1 means that no hook was added.
 */
#include "host/core/Trace.h"

#include <cxxabi.h>

#include <cstdio>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "engine/audio/AudioEngine.h"
#include "engine/base/FrameClock.h"
#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace host {
namespace {

// typeid on a reference gives the object's real class, not Node. If the name cannot be demangled,
// the raw one is used.
std::string className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it has to be released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // The prefix "engine::" is 8 characters long; names from other namespaces keep theirs.
    if (name.rfind("engine::", 0) == 0)
        name.erase(0, 8);
    return name;
}

// The running scene and the classes of the layers it holds: "Scene [SplashScreen]".
std::string describeScene(engine::Scene* scene) {
    if (!scene)
        return "(none)";
    std::string text = className(*scene) + " [";
    bool first = true;
    for (engine::Node* child : scene->getChildren()) {
        // Children that are not layers are left out, so a scene without layers reads "Scene []".
        if (!dynamic_cast<engine::Layer*>(child))
            continue;
        if (!first)
            text += ' ';
        text += className(*child);
        first = false;
    }
    return text + "]";
}

// Joins the values for one trace line: the string a, 3 and true become "a", 3, true, with quotes
// around strings only.
std::string describeArgs(const std::vector<engine::JValue>& args) {
    std::string text;
    for (const engine::JValue& arg : args) {
        if (!text.empty())
            text += ", ";
        std::visit(
            [&text](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    text += '"' + v + '"';
                } else if constexpr (std::is_same_v<T, bool>) {
                    // bool needs its own branch, since to_string would print it as 1 or 0.
                    text += v ? "true" : "false";
                } else if constexpr (!std::is_same_v<T, std::monostate>) {
                    text += std::to_string(v);
                }
            },
            arg);
    }
    return text;
}

}  // namespace

Trace::Trace(const std::string& path) : out_(path) {
    // When the file cannot be opened no hook is added, and the caller can tell from isOpen().
    if (!out_)
        return;
    logObserver_ = engine::Log::addObserver([this](const engine::LogLine& line) {
        write(line.time, "log", line.tag.empty() ? line.text : line.tag + ": " + line.text);
    });
    audioObserver_ = engine::AudioEngine::getInstance()->recorder().addObserver(
        [this](const engine::AudioCall& call) {
            write(call.time, "sound",
                  call.op + (call.file.empty() ? "" : " \"" + call.file + "\""));
        });
    bridgeObserver_ = engine::JavaBridge::addObserver([this](const engine::JavaCall& call) {
        // Both analytics methods are told apart by name alone; the class path is not compared.
        const bool analytics = call.method == "sendScreen" || call.method == "sendEvent";
        write(call.time, analytics ? "analytics" : "bridge",
              call.classPath + "." + call.method + call.signature + " (" + describeArgs(call.args) +
                  ")");
    });
    engine::Director::getInstance()->setSceneRunObserver([this](engine::Scene* scene) {
        write(engine::FrameClock::now(), "scene", describeScene(scene));
    });
}

// The hooks go first, while out_ still exists, because members are destroyed after this body.
Trace::~Trace() {
    if (logObserver_ >= 0)
        engine::Log::removeObserver(logObserver_);
    if (audioObserver_ >= 0)
        engine::AudioEngine::getInstance()->recorder().removeObserver(audioObserver_);
    if (bridgeObserver_ >= 0)
        engine::JavaBridge::removeObserver(bridgeObserver_);
    engine::Director::getInstance()->setSceneRunObserver(nullptr);
}

// Time 1.5 with kind "scene" gives a line starting "1.500 scene". The newline does not flush, so
// the last lines may reach the file only when the stream closes.
void Trace::write(double time, const char* kind, const std::string& text) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f", time);
    out_ << stamp << ' ' << kind << ' ' << text << '\n';
}

}  // namespace host
