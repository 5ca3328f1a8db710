#pragma once

#include <cstdint>

// The crash-report SDK the client sets up, this build's own and in-process, with the function names
// and meanings of the one the Windows build uses. Events are written as envelopes in the database
// folder's "pending/"; a crash handler records fatal signals there for the next start; with a DSN,
// pending envelopes are uploaded on a thread of its own.
//
// A crash record holds no memory contents, no environment and no command line: the process holds
// the account's password.

struct sentry_options_s;
using sentry_options_t = sentry_options_s;
struct sentry_value_s;
// Owned by whoever holds it; the setters and capture take it over.
using sentry_value_t = sentry_value_s *;

struct sentry_uuid_t
{
    char bytes[16];
};

enum sentry_level_t : int {
    SENTRY_LEVEL_DEBUG = -1,
    SENTRY_LEVEL_INFO = 0,
    SENTRY_LEVEL_WARNING = 1,
    SENTRY_LEVEL_ERROR = 2,
    SENTRY_LEVEL_FATAL = 3,
};

sentry_options_t *sentry_options_new();
// Empty or null: nothing is uploaded.
void sentry_options_set_dsn(sentry_options_t *options, const char *dsn);
void sentry_options_set_release(sentry_options_t *options, const char *release);
void sentry_options_set_environment(sentry_options_t *options, const char *environment);
void sentry_options_set_auto_session_tracking(sentry_options_t *options, int value);
// UTF-8 paths (the Windows build's wide-text variants take the same values).
void sentry_options_set_database_path(sentry_options_t *options, const char *path);
// Kept for the options' sake: the handler runs in this process.
void sentry_options_set_handler_path(sentry_options_t *options, const char *path);

// Takes over the options; 0 on success.
int sentry_init(sentry_options_t *options);
// 0 when it was running; afterwards every call does nothing until the next init.
int sentry_close();

void sentry_set_tag(const char *key, const char *value);
// Null members are left out.
sentry_value_t sentry_value_new_user(const char *id, const char *username, const char *email, const char *ip_address);
void sentry_set_user(sentry_value_t user);
sentry_value_t sentry_value_new_message_event(sentry_level_t level, const char *logger, const char *text);
// A nil id when nothing was captured.
sentry_uuid_t sentry_capture_event(sentry_value_t event);
