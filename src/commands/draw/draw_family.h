#pragma once
// The basic drawing commands: their mode handlers, cancel routines and
// pick hand-backs.

class CommandRegistry;

void RegisterDrawFamily(CommandRegistry& registry);
