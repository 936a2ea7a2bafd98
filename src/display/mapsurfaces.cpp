/*
 * Holds the shared map surfaces; with no caption bound, the view counts as tactical.
 */
#include "display/mapsurfaces.h"

MapSurfaces Surfaces;

bool TacticalViewShown() { return !Surfaces.ViewSwitchCaption || Surfaces.ViewSwitchCaption() == "STR"; }
