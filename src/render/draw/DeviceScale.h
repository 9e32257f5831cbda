#pragma once
// How many device pixels a twip of a page is on the device drawn on.
class QPaintDevice;

// Across (or down with vertical): a printer's resolution, or an image's exact
// density, which a preview at any zoom sets and which the rounded dots per inch
// would miss by up to half a dot per inch.
double DevicePixelsPerTwip(const QPaintDevice* device, bool vertical = false);
