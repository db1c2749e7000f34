#ifndef ZPPAGEBACKGROUND_H
#define ZPPAGEBACKGROUND_H

// Pattern drawn behind a board page.
enum ZpPageBackground {
    ZpPageBackgroundPlain = 0,
    ZpPageBackgroundCrossed = 1,
    ZpPageBackgroundRuled = 2,
};

#endif // ZPPAGEBACKGROUND_H
