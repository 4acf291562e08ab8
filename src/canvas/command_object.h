#pragma once
// The base of the command objects the canvas owns or frees (the continuous
// line, the spline, the dimension chain, the area objects, ...). The canvas
// holds them through this base so that it never includes their headers; the
// families create them with their own classes.

class CommandObject {
public:
    virtual ~CommandObject() = default;
    // Empties what the object holds (the resident objects are emptied by the
    // cancel rather than freed).
    virtual void Cls() {}
};
