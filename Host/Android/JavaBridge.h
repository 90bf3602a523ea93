// Calls the static methods of the app's Java class, and converts texts in both directions.
#pragma once

#include <jni.h>

#include <string>
#include <variant>
#include <vector>

namespace tovin {

class JavaBridge {
public:
    using Argument = std::variant<int, bool, std::string>;
    using Arguments = std::vector<Argument>;

    // From JNI_OnLoad, the one place where the app's own class can be looked up.
    JavaBridge(JavaVM& machine, JNIEnv& env);

    // A method that is missing or throws does nothing, and gives "" or the fallback.
    void call(const char* method, const Arguments& arguments = {}) const;
    std::string callForText(const char* method, const Arguments& arguments = {}) const;
    bool callForBool(const char* method, bool fallback) const;

    // Real UTF-8; JNI's own conversion has a form of its own for characters beyond 16 bits. Null gives "".
    static std::string toText(JNIEnv& env, jstring text);
    static jstring toJava(JNIEnv& env, const std::string& text);

private:
    template <class Invoke>
    void withMethod(const char* method, const Arguments& arguments, const char* resultType, Invoke invoke) const;

    JavaVM& machine_;
    // Held for the life of the process.
    jclass hostClass_ = nullptr;
};

}  // namespace tovin
