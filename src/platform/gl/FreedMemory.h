#pragma once

namespace platform {

// The software driver allocates and frees megabytes in each frame, in blocks of 64 kB. Handing them back to the
// system and faulting them in again would take longer than the drawing, so freed memory is kept, and handed back
// only now and then. A texture, though, lives for many frames, and a heap that held those would stay as large as the
// most that were ever alive together: they are mapped on their own.
void KeepFreedMemory();
void ReturnFreedMemory();

}  // namespace platform
