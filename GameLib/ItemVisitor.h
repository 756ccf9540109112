#pragma once

class Background;
class Wall;

/// Double dispatch over world items, for tools that need to tell kinds apart.
class ItemVisitor
{
public:
    virtual ~ItemVisitor() = default;
    virtual void VisitBackground(Background*) {}
    virtual void VisitWall(Wall*) {}
};
