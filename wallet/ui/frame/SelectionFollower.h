// A pane that shows the frame's selection: when the person chooses in one
// pane (or a command chooses), the frame tells the others.
#pragma once

class CCard;
class CCategory;

class ISelectionFollower {
public:
    virtual ~ISelectionFollower() = default;

    // Shows `category` selected, and in it `card` or, in the list, the
    // subcategory `listCategory` (either may be null).
    virtual void followSelection(CCategory* category, CCard* card, CCategory* listCategory) = 0;
};
