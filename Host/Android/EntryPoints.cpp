// What the app's Java part calls, on any of its threads.
#include "Engine/Base/MainThread.h"
#include "Host/Android/AndroidPlatformHelper.h"
#include "Support/PlatformHelper.h"

namespace {

using tovin::PlatformHelper;

// Chosen at compile time by the argument's type: a jstring becomes text, while a jint or bool
// passes through unchanged. In that second case env isn't used, hence the attribute.
template <class T>
auto fromJava([[maybe_unused]] JNIEnv* env, T value) {
    if constexpr (std::is_same_v<T, jstring>) {
        return tovin::JavaBridge::toText(*env, value);
    } else {
        return value;
    }
}

// The texts are converted at once, since their references end with the call. The work waits for the main thread.
template <class Result, class... Values>
void forward([[maybe_unused]] JNIEnv* env, Result result, Values... values) {
    // bind_front stores the converted values inside the task, so nothing in it refers to Java any
    // more. getInstance() is called only when the task runs, on the main thread. For verifyToken
    // the pack expands to four fromJava() calls, for updateKEN to none.
    tovin::MainThread::post(
        std::bind_front([result](const auto&... arguments) { (PlatformHelper::getInstance()->*result)(arguments...); },
                        fromJava(env, values)...));
}

}  // namespace

extern "C" {

// The VM calls this when it loads the library, so the host is in place before Java can use the
// native functions below.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    JNIEnv* env = nullptr;
    // GetEnv finds the environment of the loading thread, which is attached already. Returning
    // JNI_ERR makes the load fail.
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    tovin::Host::install(std::make_unique<tovin::AndroidPlatformHelper>(*machine, *env));
    return JNI_VERSION_1_6;
}

// The VM finds these functions by name: package, class and method joined by underscores. Renaming
// or moving the Java class means renaming every one of them, or the call fails at run time. The
// jclass argument shows that the Java methods are static.
JNIEXPORT void JNICALL Java_com_velmar_jni_PlatformHelper_nativeCallbackPlatformCommand(JNIEnv* env, jclass, jint type,
                                                                                        jstring text) {
    forward(env, &PlatformHelper::callbackPlatformCommand, type, text);
}

JNIEXPORT void JNICALL Java_com_velmar_jni_PlatformHelper_nativeUploadAvatar(JNIEnv* env, jclass, jstring path) {
    forward(env, &PlatformHelper::uploadAvatar, path);
}

JNIEXPORT void JNICALL Java_com_velmar_jni_PlatformHelper_nativeReceiveLoginFB(JNIEnv* env, jclass, jstring token) {
    forward(env, &PlatformHelper::receiveLoginFB, token);
}

JNIEXPORT void JNICALL Java_com_velmar_jni_PlatformHelper_nativeReceiveFBIDs(JNIEnv* env, jclass, jstring ids) {
    forward(env, &PlatformHelper::receiveFB_IDs, ids);
}

// The values reach receiveLoginGoogle in the order given here, token first. Both are strings, so a
// swap would still compile.
JNIEXPORT void JNICALL Java_com_velmar_jni_PlatformHelper_nativeReceiveLoginGoogle(JNIEnv* env, jclass, jstring token,
                                                                                   jstring id) {
    forward(env, &PlatformHelper::receiveLoginGoogle, token, id);
}

JNIEXPORT void JNICALL Java_com_velmar_jni_PlatformHelper_nativeReturnFBFriend(JNIEnv* env, jclass, jstring list) {
    forward(env, &PlatformHelper::returnListFBFriend, list);
}

JNIEXPORT void JNICALL Java_com_velmar_jni_PlatformHelper_nativeReturnGPFriend(JNIEnv* env, jclass, jstring list) {
    forward(env, &PlatformHelper::returnListGPFriend, list);
}

JNIEXPORT void JNICALL Java_com_velmar_jni_PlatformHelper_nativeVerifyToken(JNIEnv* env, jclass, jstring a, jstring b,
                                                                            jstring c, jstring d) {
    forward(env, &PlatformHelper::verifyToken, a, b, c, d);
}

// A jint needs no conversion and is stored in the task as it is.
JNIEXPORT void JNICALL Java_com_velmar_jni_PlatformHelper_nativeResultRequestFB(JNIEnv* env, jclass, jint count) {
    forward(env, &PlatformHelper::resultRequestFB, count);
}

// With no values to convert, the task holds just the method to call.
JNIEXPORT void JNICALL Java_com_velmar_jni_PlatformHelper_nativeResultShareGP(JNIEnv* env, jclass) {
    forward(env, &PlatformHelper::resultShareGP);
}

JNIEXPORT void JNICALL Java_com_velmar_jni_PlatformHelper_nativeUpdateKEN(JNIEnv* env, jclass) {
    forward(env, &PlatformHelper::updateKEN);
}

JNIEXPORT void JNICALL Java_com_velmar_jni_PlatformHelper_nativeReceiveLoginAppota(JNIEnv* env, jclass, jstring token) {
    forward(env, &PlatformHelper::loginAppotaToken, token);
}

JNIEXPORT void JNICALL Java_com_velmar_jni_PlatformHelper_nativeLocationInVN(JNIEnv* env, jclass, jint flag) {
    // Turned into a bool before forwarding, so any number other than 0 counts as true.
    forward(env, &PlatformHelper::showPayment, flag != 0);
}

}  // extern "C"
