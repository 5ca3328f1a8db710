#pragma once

#include <cwchar>

// The update framework the updater drives, this build's own, with the function names and meanings
// of the Windows one: it checks an appcast on a thread of its own, shows its dialogs, downloads and
// verifies a signed package and asks the application to shut down for the install. Its callbacks
// carry no context and always run on the framework's thread.
//
// It is a library of its own below the core, so that a test can link another in its place.

using win_sparkle_error_callback_t = void (*)();
using win_sparkle_can_shutdown_callback_t = int (*)();
using win_sparkle_shutdown_request_callback_t = void (*)();
using win_sparkle_did_find_update_callback_t = void (*)();
using win_sparkle_did_not_find_update_callback_t = void (*)();

// Set before win_sparkle_init; UTF-8 text.
void win_sparkle_set_appcast_url(const char *url);
// Base64 of an Ed25519 public key; non-zero when the key is accepted.
int win_sparkle_set_eddsa_public_key(const char *pubkey);
void win_sparkle_set_app_details(const wchar_t *company_name, const wchar_t *app_name, const wchar_t *app_version);
// Names where the framework keeps its own state (automatic checks, last check time, skipped version).
void win_sparkle_set_registry_path(const char *path);

void win_sparkle_set_error_callback(win_sparkle_error_callback_t callback);
void win_sparkle_set_can_shutdown_callback(win_sparkle_can_shutdown_callback_t callback);
void win_sparkle_set_shutdown_request_callback(win_sparkle_shutdown_request_callback_t callback);
void win_sparkle_set_did_find_update_callback(win_sparkle_did_find_update_callback_t callback);
void win_sparkle_set_did_not_find_update_callback(win_sparkle_did_not_find_update_callback_t callback);

void win_sparkle_set_automatic_check_for_updates(int state);
// Seconds between automatic checks; at least an hour.
void win_sparkle_set_update_check_interval(int interval);

// Starts the framework's thread; from the GUI thread.
void win_sparkle_init();
// A check the user asked for, with a dialog for every outcome; returns at once.
void win_sparkle_check_update_with_ui();
// Closes the dialogs and stops and joins the thread: no callback runs after it returns.
void win_sparkle_cleanup();
