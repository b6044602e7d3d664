"""How the test servers answer slowly or short: a body sent in parts, with pauses between them."""
import time


def answer_in_parts(handler, announced, parts, pause):
    """Announces `announced` bytes, sends the parts `pause` seconds apart and closes the
    connection (so fewer bytes than announced make a cut-off answer)."""
    handler.send_response(200)
    handler.send_header("Content-Length", str(announced))
    handler.end_headers()
    try:
        for part in parts:
            handler.wfile.write(part)
            handler.wfile.flush()
            time.sleep(pause)
    except (BrokenPipeError, ConnectionResetError):
        pass  # the client gave up, as it should
    handler.close_connection = True
