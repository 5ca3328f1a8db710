"""Stand-in of the analytics events endpoint: POST /v1/events with {"events": [...]}.

Every batch lands in the journal. The scenario says how to answer; its members:
  status        HTTP status of the answer (default 200)
  retry_after   value of a "Retry-After" header to add (any text)
  body          JSON body of the answer (default: {} on 200, an error object otherwise)
  body_bytes    the answer's body padded to exactly this many bytes (an extra member "padding")
  action        "hang" never answers, "close" drops the connection without an answer
  max_events    answer 413 to a batch of more events than this
  replies       a list of objects with the members above, one per request in order (the last one
                repeats); each overrides the top-level members for its request
A member set to null is as if absent, so a test can take back what an earlier one set.
"""

from httpstandin import Reply, StandIn, main_guard, padded_json

standin = StandIn("events")


def batch_number():
    """Position of the request being answered among the batches journalled so far."""
    with standin.lock:
        return sum(1 for entry in standin.journal if entry["path"] == "/v1/events") - 1


@standin.route("POST", "/v1/events")
def events(request, scenario):
    answer = {k: v for k, v in scenario.items() if k != "replies"}
    replies = scenario.get("replies") or []
    if replies:
        answer.update(replies[min(batch_number(), len(replies) - 1)])
    answer = {k: v for k, v in answer.items() if v is not None}

    if answer.get("action"):
        return Reply(action=answer["action"])

    batch = request.json.get("events") if isinstance(request.json, dict) else None
    if not isinstance(batch, list):
        return Reply(400, {"error": "the body holds no events array"})

    limit = answer.get("max_events")
    if limit is not None and len(batch) > limit:
        return Reply(413, {"error": "batch too large"})

    status = answer.get("status", 200)
    headers = {}
    if "retry_after" in answer:
        headers["Retry-After"] = str(answer["retry_after"])
    body = answer.get("body", {} if status == 200 else {"error": f"status {status}"})
    if answer.get("body_bytes") is not None and isinstance(body, dict):
        body = padded_json(body, int(answer["body_bytes"]))
    return Reply(status, body, headers)


if __name__ == "__main__":
    main_guard(standin)
