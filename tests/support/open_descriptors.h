#pragma once

// Descriptors open in this process.
int OpenDescriptorCount();
