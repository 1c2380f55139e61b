#pragma once

/// Makes the server's clients, the update dialog and the feedback and rating popups known to templates.
void RegisterOnlineComponents();
