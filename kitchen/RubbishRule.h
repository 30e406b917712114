#pragma once

// What throwing food away costs in a level whose side goal is Rubbish, for plates and trays: the
// first time ever, the side-goal lesson and then the failed dialog; afterwards the extra-chance
// dialog. In any other level nothing.
class RubbishRule {
public:
    static void OnThrowAway();
};
