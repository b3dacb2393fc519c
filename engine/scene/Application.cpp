/*
 * Tracks the most recently constructed application in a plain pointer, without owning it.
 */
#include "engine/scene/Application.h"

#include "engine/platform/Host.h"

namespace engine {
namespace {

Application* currentApplication = nullptr;

} // namespace

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    // When a newer application has taken over, destroying the older one must leave the pointer
    // alone.
    if (currentApplication == this)
        currentApplication = nullptr;
}

Application* Application::current() {
    return currentApplication;
}

Platform Application::getTargetPlatform() const {
    const Host* host = Host::find();
    return host ? host->platform() : Platform::Android;
}

} // namespace engine
