/*
 * Forwards script calls to a borrowed engine and keeps the handler ids of an event. `LuaDelegate`
 * reaches the engine through the single `ScriptBridge`. Removal only marks an id's place, and
 * `merge_handlers` later closes the gaps.
 */
#include "quivanelab/core/ScriptBridge.h"

#include <algorithm>

namespace quivane {

ScriptBridge* ScriptBridge::getInstance() {
    // Never deleted, so that events destroyed at exit, after every other static, still find it.
    static ScriptBridge* const instance = new ScriptBridge();
    return instance;
}

int ScriptBridge::prepare(int handler) {
    return engine_ ? engine_->prepareHandler(handler) : 0;
}

int ScriptBridge::prepare(const std::string& function) {
    return engine_ ? engine_->prepareFunction(function) : 0;
}

void ScriptBridge::exec(int handler, int argumentCount) {
    if (engine_)
        engine_->executeHandler(handler, argumentCount);
}

void ScriptBridge::exec(const std::string& function, int argumentCount) {
    if (engine_)
        engine_->executeFunction(function, argumentCount);
}

std::string_view ScriptBridge::className(std::string_view signature) {
    // Both GCC and Clang end the signature with "T = some::Class]".
    signature.remove_suffix(1);
    // For "T = qv::Item]" the last colon or space precedes "Item", so the namespace is dropped
    // too.
    return signature.substr(signature.find_last_of(": ") + 1);
}

int LuaDelegate::addScriptHandler(int handler) {
    if (std::ranges::find(handlers_, handler) == handlers_.end())
        handlers_.push_back(handler);
    return handler;
}

void LuaDelegate::removeScriptHandler(int handler) {
    // Overwritten rather than erased, so the vector keeps its size and later ids their index.
    std::ranges::replace(handlers_, handler, kRemoved);
    if (ScriptEngine* engine = ScriptBridge::getInstance()->engine())
        engine->releaseHandler(handler);
}

void LuaDelegate::clearScriptHandler() {
    ScriptEngine* engine = ScriptBridge::getInstance()->engine();
    if (!engine)
        return;
    // Marks go first, because their ids were already dealt with on removal and `kRemoved` must not
    // reach the engine.
    merge_handlers();
    for (const int handler : handlers_)
        engine->releaseHandler(handler);
    handlers_.clear();
}

void LuaDelegate::merge_handlers() {
    std::erase(handlers_, kRemoved);
}

} // namespace quivane
