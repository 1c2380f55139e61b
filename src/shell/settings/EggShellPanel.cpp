/*
 * Binds the back button to the popup's exit through Panel.
 */
#include "shell/settings/EggShellPanel.h"

#include "shell/ui/Panel.h"

void EggShellPanel::OnCreate() {
    Panel::CloseOnClick(Object(), "SafeArea/Bg/BackBtn");
}
