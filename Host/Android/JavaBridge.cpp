/*
 * Turns C++ calls into JNI calls on one Java class, looked up once in the constructor. The three
 * call methods differ in their result type and in the small function they hand to withMethod,
 * which attaches the thread, finds the method by name and signature, converts the arguments and
 * runs that function. An exception from the Java method is cleared, so a failure shows only as an
 * empty or fallback result.
 */
#include "Host/Android/JavaBridge.h"

#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr const char* kHostClass = "com/velmar/jni/PlatformHelper";
constexpr const char* kStringType = "Ljava/lang/String;";

// Frees the local references made while it lives. The main thread never returns to Java, which would do so.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env_(env) { env_.PushLocalFrame(32); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { env_.PopLocalFrame(nullptr); }

private:
    JNIEnv& env_;
};

// Returns whether there was one.
bool clearException(JNIEnv& env) {
    // Asked before clearing, which forgets the exception. Few JNI functions may be called while
    // one is pending.
    const bool thrown = env.ExceptionCheck() == JNI_TRUE;
    env.ExceptionClear();
    return thrown;
}

std::string signatureOf(const JavaBridge::Arguments& arguments, const char* resultType) {
    // In the order of the types in Argument, since index() picks from it. For {5, true} and the
    // result type "V" this builds "(IZ)V".
    constexpr std::array kTypes{"I", "Z", kStringType};
    std::string signature = "(";
    for (const JavaBridge::Argument& argument : arguments) signature += kTypes[argument.index()];
    return signature + ")" + resultType;
}

jvalue toValue(JNIEnv& env, const JavaBridge::Argument& argument) {
    if (const int* number = std::get_if<int>(&argument)) return {.i = *number};
    if (const bool* flag = std::get_if<bool>(&argument)) return {.z = static_cast<jboolean>(*flag)};
    return {.l = JavaBridge::toJava(env, std::get<std::string>(argument))};
}

}  // namespace

JavaBridge::JavaBridge(JavaVM& machine, JNIEnv& env) : machine_(machine) {
    jclass found = env.FindClass(kHostClass);
    // FindClass gives a local reference, which belongs to one thread and ends with the native call
    // that made it; the global one works later and on other threads. If the class is not found,
    // hostClass_ stays null and withMethod returns at once.
    if (!clearException(env)) hostClass_ = static_cast<jclass>(env.NewGlobalRef(found));
}

template <class Invoke>
void JavaBridge::withMethod(const char* method, const Arguments& arguments, const char* resultType,
                            Invoke invoke) const {
    JNIEnv* env = nullptr;
    // On a thread that is attached already, this only fetches its env.
    if (!hostClass_ || machine_.AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return;
    const LocalFrame frame(*env);
    jmethodID id = env->GetStaticMethodID(hostClass_, method, signatureOf(arguments, resultType).c_str());
    if (clearException(*env)) {
        QNLog::writeLog("The host has no %s", method);
        return;
    }
    std::vector<jvalue> values;
    for (const Argument& argument : arguments) values.push_back(toValue(*env, argument));
    invoke(*env, id, values.data());
    // For call, which does not check by itself; the other two clear theirs before they use the
    // result.
    clearException(*env);
}

void JavaBridge::call(const char* method, const Arguments& arguments) const {
    withMethod(method, arguments, "V", [this](JNIEnv& env, jmethodID id, const jvalue* values) {
        env.CallStaticVoidMethodA(hostClass_, id, values);
    });
}

std::string JavaBridge::callForText(const char* method, const Arguments& arguments) const {
    std::string text;
    withMethod(method, arguments, kStringType, [&](JNIEnv& env, jmethodID id, const jvalue* values) {
        jobject result = env.CallStaticObjectMethodA(hostClass_, id, values);
        if (!clearException(env)) text = toText(env, static_cast<jstring>(result));
    });
    return text;
}

bool JavaBridge::callForBool(const char* method, bool fallback) const {
    bool answer = fallback;
    withMethod(method, {}, "Z", [&](JNIEnv& env, jmethodID id, const jvalue* values) {
        const jboolean result = env.CallStaticBooleanMethodA(hostClass_, id, values);
        // After an exception the returned value means nothing, so answer keeps the fallback.
        if (!clearException(env)) answer = result == JNI_TRUE;
    });
    return answer;
}

std::string JavaBridge::toText(JNIEnv& env, jstring text) {
    if (!text) return "";
    const LocalFrame frame(env);
    // Java encodes the text itself: U+1F600 comes out as four bytes, where GetStringUTFChars would
    // give six.
    jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF("UTF-8")));
    if (clearException(env)) return "";
    const jsize length = env.GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(length), '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

// Opens no LocalFrame, because popping it would free the string that is returned. For an argument,
// withMethod's frame frees it after the call.
jstring JavaBridge::toJava(JNIEnv& env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env.NewByteArray(length);
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass string = env.FindClass("java/lang/String");
    jmethodID constructor = env.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env.NewObject(string, constructor, bytes, env.NewStringUTF("UTF-8")));
}

}  // namespace tovin
