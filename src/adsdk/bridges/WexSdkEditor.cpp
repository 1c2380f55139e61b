/*
 * Answers the bridge's plugin calls from one shared object, which picks its reply by method name
 * alone and returns itself for names it has no reply for. Plugin() creates that object on first
 * use, and StandsBehind() recognises it by its dynamic type.
 */
#include "adsdk/bridges/WexSdkEditor.h"

namespace WexSdk::Scripts::Bridges {
namespace {

class FixedAnswers final : public PluginObject, public std::enable_shared_from_this<FixedAnswers> {
    PluginValue Call(std::string_view method, const PluginArguments& /*arguments*/) override {
        if (method == "getSdkVersion") return "none";
        if (method == "getPlatform") return Constants::Extensions::ToInt(Constants::Mediation::Max);
        if (method == "getFrequencyOfEvent") return -1;
        if (method == "getLtAdValue") return 0.0;
        if (method == "shouldShowConsentDialog" || method.ends_with("Ready")) return false;
        // So it also serves as the token builder.
        return shared_from_this();
    }
};

}  // namespace

const PluginHandle& WexSdkEditor::Plugin() {
    static const PluginHandle ANSWERS = [] {
        InitCallbacks();
        // make_shared is required: Call() uses shared_from_this(), which throws for an object that
        // no shared_ptr owns.
        return std::make_shared<FixedAnswers>();
    }();
    return ANSWERS;
}

bool WexSdkEditor::StandsBehind(const PluginHandle& plugin) {
    return dynamic_cast<FixedAnswers*>(plugin.get()) != nullptr;
}

}  // namespace WexSdk::Scripts::Bridges
