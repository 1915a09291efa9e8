// The pictures the asset bundles carry, for the renderer: a sprite or texture whose name the
// asset catalogue lists in the icon, image or event bundles is drawn as that PNG.
#pragma once

void InstallBundlePictures();
