#pragma once
// The range selection family: the rectangle range modes and their cancel.

class CommandRegistry;

void RegisterSelectFamily(CommandRegistry& registry);
