/*
 * Keeps two tables of callbacks, one for calls out to the host and one for calls back from it, and
 * looks handlers up by a text key. Registration has to come before the call, which otherwise
 * returns false and does nothing.
 */
#include "engine/JavaBridge.h"

namespace engine {

namespace {
std::map<std::string, JavaBridge::StaticMethod>& staticMethods() {
    static std::map<std::string, JavaBridge::StaticMethod> methods;
    return methods;
}
std::map<std::string, JavaBridge::NativeMethod>& nativeMethods() {
    static std::map<std::string, JavaBridge::NativeMethod> methods;
    return methods;
}
// The signature is part of the key, so overloads stay apart: "Host", "play" and "()V" give
// "Host.play()V".
std::string staticKey(const std::string& c, const std::string& m, const std::string& s) {
    return c + "." + m + s;
}
} // namespace

bool JavaBridge::callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                      const std::string& signature,
                                      const std::vector<std::string>& args) {
    auto it = staticMethods().find(staticKey(className, methodName, signature));
    if (it == staticMethods().end()) return false;
    // Called through a copy, so a handler may unregister or replace itself while it runs.
    StaticMethod method = it->second;
    method(args);
    return true;
}

void JavaBridge::registerStaticMethod(const std::string& className, const std::string& methodName,
                                      const std::string& signature, StaticMethod method) {
    // Registering the same key again replaces the earlier handler.
    staticMethods()[staticKey(className, methodName, signature)] = std::move(method);
}

void JavaBridge::unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                        const std::string& signature) {
    staticMethods().erase(staticKey(className, methodName, signature));
}

void JavaBridge::registerNativeMethod(const std::string& className, const std::string& methodName,
                                      NativeMethod method) {
    // No signature in this key: a class and method name have one entry between them.
    nativeMethods()[className + "." + methodName] = std::move(method);
}

bool JavaBridge::callNativeMethod(const std::string& className, const std::string& methodName) {
    auto it = nativeMethods().find(className + "." + methodName);
    if (it == nativeMethods().end()) return false;
    NativeMethod method = it->second;
    method();
    return true;
}

} // namespace engine
