#pragma once
// A document loaded from the simulated register of its nationality, in-process: the image, the
// index, the messages and the tables as a load from a register leaves them.

class CTillmateDoc;

namespace tm_fuzz {

// Loads doc (a new document) from a fresh simulated register; stops the run when it fails.
void LoadFromSimulator(CTillmateDoc& doc);

}  // namespace tm_fuzz
