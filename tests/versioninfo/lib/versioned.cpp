/*
 * Embeds a product name and description for the version test to read.
 */
#include "platform/versioninfo/versioninfo.h"

TAMLOR_VERSION_INFO("versioned", "A library that carries version data")
