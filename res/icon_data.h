#pragma once
// The icons: pictures of 16 colours, as image files in the resources.

struct IconImage {
    const char* path;  // in the resources
};

struct IconResource {
    int id;
    IconImage large;  // 32 x 32
    IconImage small;  // 16 x 16
};

// The icon with the given id, null if there is none.
const IconResource* FindIcon(int id);
