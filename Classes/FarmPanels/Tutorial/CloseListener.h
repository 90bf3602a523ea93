// Told when a page or panel of the farm's tutorial has closed, with the step that it showed.
#pragma once

namespace tovin {

class CloseListener {
public:
    virtual ~CloseListener() = default;
    virtual void onClose(int /*id*/) {}
};

}  // namespace tovin
