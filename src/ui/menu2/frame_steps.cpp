#include "ui/menu2/frame_steps.h"

#include "device/input/di_application.h"
#include "ui/menu2/balloon.h"
#include "ui/menu2/input_feed.h"
#include "ui/menu2/widgets.h"

namespace orvane::menu2 {

void advance_toolkit(double elapsed)
{
    if (const DIApplication* input = DIApplication::current())
        feed_widget_input(*input);
    CWidgets::GetInstance().Advance(elapsed);
    CBalloon::ClearDrawnMarks();
}

void draw_toolkit()
{
    CWidgets::GetInstance().Draw();
    CBalloon::DrawAll();
}

} // namespace orvane::menu2
