/*
 * Registers the component types for the server, updates and feedback under the names that
 * templates use. Each name is a string of its own, so it has to stay as the templates spell it
 * even if the class is renamed. No methods are listed, so this registration offers none to call by
 * name.
 */
#include "services/OnlineComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "services/feedback/FeedbackData.h"
#include "services/feedback/FeedbackLoadingPanel.h"
#include "services/feedback/FeedbackPanel.h"
#include "services/feedback/HyperlinkParser.h"
#include "services/feedback/RatePanelAndroid.h"
#include "services/server/AccountManager.h"
#include "services/server/NetworkManager.h"
#include "services/server/UpdateDialog.h"
#include "services/server/UpdateManager.h"

using Engine::ComponentTypes::Register;

void RegisterOnlineComponents() {
    Register<NetworkManager>("NetworkManager");
    Register<AccountManager>("AccountManager");
    Register<UpdateManager>("UpdateManager");
    Register<UpdateDialog>("UpdateDialog");

    Register<FeedbackPanel>("FeedbackPanel");
    Register<FeedbackData>("FeedbackData");
    Register<FeedbackLoadingPanel>("FeedbackLoadingPanel");
    Register<RatePanelAndroid>("RatePanelAndroid");
    Register<HyperlinkParser>("HyperlinkParser");
}
