/*
 * Returns the native cairo context behind the DC's graphics context, or null when no cairo
 * renderer draws it.
 */
#include "app/wx/ContexteCairo.h"

#include <wx/graphics.h>

void* ContexteCairo(wxDC& dc)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (gc == nullptr || gc->GetRenderer() == nullptr || gc->GetRenderer()->GetName() != "cairo") return nullptr;
    return gc->GetNativeContext();
}
