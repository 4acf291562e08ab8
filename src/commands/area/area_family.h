#pragma once
// The area family: the measurement (dtSokuteiMen) with its overlay and
// cancel, the placing of its result text (dtSokuteiKeka) with the frame the
// canvas takes away when the pointer leaves, and the site-area and
// floor-area commands.

class CommandRegistry;

void RegisterAreaFamily(CommandRegistry& registry);
