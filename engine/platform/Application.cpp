/*
 * Holds the current application, the GL context attributes and the URL opener in file-wide
 * variables shared by all instances.
 */
#include "engine/platform/Application.h"

#include <utility>

namespace engine {
namespace {

Application* gInstance = nullptr;
GLContextAttrs gContextAttrs;
Application::UrlOpener gUrlOpener;

}  // namespace

Application::Application() {
    // The newest instance wins; getInstance() then no longer returns an earlier one.
    gInstance = this;
}

Application::~Application() {
    // Destroying an older instance must not clear the pointer to a newer one.
    if (gInstance == this) {
        gInstance = nullptr;
    }
}

Application* Application::getInstance() {
    return gInstance;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    gContextAttrs = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
    return gContextAttrs;
}

// The stand-in device speaks English.
LanguageType Application::getCurrentLanguage() const {
    return LanguageType::ENGLISH;
}

std::string Application::getCurrentLanguageCode() const {
    return "en";
}

bool Application::openURL(const std::string& url) {
    // An empty std::function would throw when called, so without an opener the result is false.
    return gUrlOpener ? gUrlOpener(url) : false;
}

void Application::setUrlOpener(UrlOpener opener) {
    gUrlOpener = std::move(opener);
}

}  // namespace engine
