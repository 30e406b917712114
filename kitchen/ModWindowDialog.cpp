#include "kitchen/ModWindowDialog.h"

#include "engine/core/Time.h"
#include "framework/Callback.h"
#include "framework/MessageId.h"
#include "framework/Messenger.h"
#include "kitchen/LevelFailDialog.h"
#include "kitchen/PauseDialog.h"

void ModWindowDialog::OnInit() {
    Messenger::AddListener(MessageId::Message_GameOver, Callback<>(this, &ModWindowDialog::OnGameOver));
}

void ModWindowDialog::OnGameOver() { LevelFailDialog::Show(true); }

void ModWindowDialog::OnPauseBtnClick() {
    engine::Time::SetTimeScale(0);
    PauseDialog::Show();
}

void ModWindowDialog::OnDisabled() {
    Messenger::RemoveListener(MessageId::Message_GameOver, Callback<>(this, &ModWindowDialog::OnGameOver));
}
