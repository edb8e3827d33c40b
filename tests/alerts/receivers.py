#!/usr/bin/python3
"""The alert tests' receivers, on 127.0.0.1 only: an HTTP server that records
every POST, and an SMTP server with STARTTLS and a login (aiosmtpd).

Prints one JSON line with the ports, then one JSON line per thing received.
Paths of the HTTP server choose its answer: /status/CODE answers CODE,
/flaky/N/... fails the first N posts with 500, /hang never answers.
Usage: receivers.py CERT KEY USER PASSWORD WEBHOOK_SECRET
Each post says whether its X-Quillmark-Signature is the HMAC-SHA256 of its
body with WEBHOOK_SECRET.
"""
import base64
import hashlib
import hmac
import http.server
import json
import logging
import ssl
import sys
import threading
import time
import warnings

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

CERT, KEY, USER, PASSWORD, SECRET = sys.argv[1:6]
lock = threading.Lock()
flaky = {}


def say(record):
    with lock:
        sys.stdout.write(json.dumps(record) + "\n")
        sys.stdout.flush()


class Http(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        parts = self.path.strip("/").split("/")
        if parts[0] == "hang":
            time.sleep(60)
            return
        code = 200
        if parts[0] == "status":
            code = int(parts[1])
        if parts[0] == "flaky":
            with lock:
                seen = flaky.get(self.path, 0)
                flaky[self.path] = seen + 1
            if seen < int(parts[1]):
                code = 500
        expected = "sha256=" + hmac.new(SECRET.encode(), body, hashlib.sha256).hexdigest()
        signature = self.headers.get("X-Quillmark-Signature")
        say({"http": self.path, "code": code, "headers": dict(self.headers.items()),
             "body": base64.b64encode(body).decode(),
             "signature_ok": signature is not None and hmac.compare_digest(signature, expected)})
        answer = b'{"ok":true}' if code == 200 else b'{"ok":false}'
        self.send_response(code)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)


class Mail:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("nobody@"):
            return "550 no such user here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        say({"smtp": envelope.mail_from, "to": envelope.rcpt_tos,
             "tls": session.ssl is not None,
             "data": envelope.content.decode("utf-8", "replace")})
        return "250 Message accepted"


def authenticate(server, session, envelope, mechanism, auth_data):
    ok = (isinstance(auth_data, LoginPassword) and auth_data.login.decode() == USER
          and auth_data.password.decode() == PASSWORD)
    return AuthResult(success=ok, handled=False)


def main():
    # The refused handshakes and logins are what the tests want: no traces of them.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.simplefilter("ignore")
    web = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Http)
    web.daemon_threads = True
    threading.Thread(target=web.serve_forever, daemon=True).start()
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(CERT, KEY)
    smtp = Controller(Mail(), hostname="127.0.0.1", port=0, tls_context=context,
                      require_starttls=True, authenticator=authenticate,
                      auth_require_tls=True, auth_exclude_mechanism=["CRAM-MD5"])
    # aiosmtpd 1.4 wants a port; find a free one.
    import socket
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        smtp.port = probe.getsockname()[1]
    smtp.start()
    say({"http_port": web.server_address[1], "smtp_port": smtp.port})
    sys.stdin.read()  # until the test closes it
    smtp.stop()


main()
