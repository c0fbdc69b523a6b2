#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Calls into the host activity by class, method name and signature, and the native entries the
// host calls back. On the desktop the host is built in: handlers registered here stand in for the
// activity's static methods.
class JavaBridge {
public:
    using StaticMethod = std::function<void(const std::vector<std::string>& args)>;
    using NativeMethod = std::function<void()>;

    // Calls a static void method with string arguments; false if there is no such method.
    static bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature,
                                     const std::vector<std::string>& args);

    static void registerStaticMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, StaticMethod method);
    static void unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                       const std::string& signature);

    // The native side's exported entries, by the host class and method name.
    static void registerNativeMethod(const std::string& className, const std::string& methodName,
                                     NativeMethod method);
    // What the host does when it calls back; false if nothing is registered under the name.
    static bool callNativeMethod(const std::string& className, const std::string& methodName);
};

} // namespace engine
