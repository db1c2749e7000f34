#ifndef CUTOUT_PANELS_PENDINGGENERATION_H
#define CUTOUT_PANELS_PENDINGGENERATION_H

// One generated background asked for and not settled yet.
struct PendingGeneration
{
    int callbackid = 0; // the id its outcome will carry
    bool retried = false; // the user chose "Try again" once
};

#endif // CUTOUT_PANELS_PENDINGGENERATION_H
