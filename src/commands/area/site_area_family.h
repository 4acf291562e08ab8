#pragma once
// The site-area commands' part of the area family's registration.

class CommandRegistry;

// The handlers of dtSikichi - dtSikichi4, their overlays and their cancel.
void RegisterSiteAreaCommands(CommandRegistry& registry);
