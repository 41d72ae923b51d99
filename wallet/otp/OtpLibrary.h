// oath-toolkit's library, started once for the process before its first use.
#pragma once

void startOtpLibrary();
