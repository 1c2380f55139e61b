#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/scene/Component.h"

/// The components that templates can name, and their methods that buttons, clip events and messages can call.
///
///     ComponentTypes::Register<WinPanel>("WinPanel").Method("PlayLoopRotateAnim", &WinPanel::PlayLoopRotateAnim);
namespace Engine::ComponentTypes {

using Factory = std::unique_ptr<Component> (*)();
using Method = std::function<void(Component&, std::string_view argument)>;

void AddFactory(std::string_view name, Factory factory);
void AddMethod(const std::type_info& type, std::string_view name, Method method);
/// Null for a name that is not registered.
std::unique_ptr<Component> Make(std::string_view name);
const Method* FindMethod(const Component& component, std::string_view name);

/// Arguments travel as text. These throw for a text that is not of the kind.
void ParseArgument(std::string_view text, bool& value);
void ParseArgument(std::string_view text, int& value);
void ParseArgument(std::string_view text, float& value);

template <class T>
struct Registration {
    /// The method takes nothing, or one bool, int, float or text.
    template <class Member>
    const Registration& Method(std::string_view name, Member member) const {
        AddMethod(typeid(T), name, [member](Component& component, [[maybe_unused]] std::string_view text) {
            T& target = static_cast<T&>(component);
            if constexpr (std::is_invocable_v<Member, T&>) {
                (target.*member)();
            } else if constexpr (std::is_invocable_v<Member, T&, std::string>) {
                (target.*member)(std::string(text));
            } else {
                CallParsed(target, member, text);
            }
        });
        return *this;
    }

private:
    template <class Result, class Base, class Argument>
    static void CallParsed(T& target, Result (Base::*member)(Argument), std::string_view text) {
        Argument value{};
        ParseArgument(text, value);
        (target.*member)(value);
    }
};

template <class T>
Registration<T> Register(std::string_view name) {
    AddFactory(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    return {};
}

}  // namespace Engine::ComponentTypes
