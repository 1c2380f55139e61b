/*
 * Wires the two buttons: one closes the popup through Panel, the other quits the game.
 */
#include "shell/settings/QuitPanel.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "shell/ui/Panel.h"

void QuitPanel::OnCreate() {
    Panel::CloseOnClick(Object(), "SafeArea/Bg/ContinueBtn");
    Child<Engine::Button>("SafeArea/Bg/QuitBtn")->OnClick().Connect(this, Engine::Runtime::Quit);
}
