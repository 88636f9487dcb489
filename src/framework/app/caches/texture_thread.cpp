/*
 * Decodes picture bytes to raw pixels on a worker thread and hands them to a callback.
 * LoadTexThread() stores the input and the callback in members, then starts ProcThread(), which
 * reads them and fills the output.
 */
#include "framework/app/caches/texture_thread.h"

#include "engine/base/log.h"
#include "engine/java/java.h"
#include "engine/template/schema.h"
#include "framework/app/files/file_util.h"
#include "framework/app/settings/common.h"

namespace zilun {

ZILUN_COMPONENT(TextureThread, Component) {}

TextureThread& TextureThread::Get() {
    if (TextureThread* existing = main()) return *existing;
    auto& created = Object::Create("TextureThread").Add<TextureThread>();
    created.BecomeMain();
    return created;
}

void TextureThread::LoadTexThread(Bytes data, Finished a) {
    // The earlier run still uses these members, so it must end before they change. Assigning to a
    // std::thread that is still joinable would also terminate the program.
    if (thread_.joinable()) thread_.join();
    dataIn = std::move(data);
    actionFinish = std::move(a);
    thread_ = std::thread([this] { ProcThread(); });
}

void TextureThread::ProcThread() {
    dataOut.clear();
    width = 0;
    height = 0;
    try {
        if (Common::isAndroid()) DecodeOnAndroid();
    } catch (const std::exception& error) {
        // An exception that left the thread's function would end the program.
        LOG_ERROR("TextureThread: {}", error.what());
    }
    // Runs on the worker thread, after a caught error too.
    if (actionFinish) actionFinish(dataOut, width, height);
}

void TextureThread::DecodeOnAndroid() {
    {
        if (auto pixels = FileUtil::ReadRGBDataFromByte(dataIn)) dataOut = std::move(*pixels);
        const JavaClass fileUtil(FileUtil::JAVA_CLASS_FILE_UTIL);
        width = fileUtil.CallStatic<int>("GetRGBDataWidth");
        height = fileUtil.CallStatic<int>("GetRGBDataHeight");
    }
}

void TextureThread::OnDestroy() {
    // The worker uses this object, so it has to finish first.
    if (thread_.joinable()) thread_.join();
}

}  // namespace zilun
