// Anchor of the resource library: images, layouts and translations are attached by CMake.
