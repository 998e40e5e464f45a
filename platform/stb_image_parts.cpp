// The one compilation of the stb code the platform uses (see stb_image_parts.h).
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include "platform/stb_image_parts.h"
