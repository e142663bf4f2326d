#!/usr/bin/env python3
"""A time server on this machine for trying the daily reward by hand.

Answers every NTP client request with the date given (default: now), so a day change can
be played through without waiting for midnight:
    python3 tools/screens/local_time_server.py --port 12323 --date 2026-12-25
Point the game at it with a content folder whose settings.json says
"timeServerHost": "127.0.0.1" and "timeServerPort": 12323.
"""

import argparse
import datetime
import socket
import struct

NTP_EPOCH = datetime.datetime(1900, 1, 1, tzinfo=datetime.timezone.utc)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--port", type=int, default=12323)
    ap.add_argument("--date", help="YYYY-MM-DD, noon UTC; default: now")
    args = ap.parse_args()
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.bind(("127.0.0.1", args.port))
    while True:
        data, peer = sock.recvfrom(512)
        if len(data) < 48:
            continue
        if args.date:
            when = datetime.datetime.fromisoformat(args.date).replace(hour=12, tzinfo=datetime.timezone.utc)
        else:
            when = datetime.datetime.now(datetime.timezone.utc)
        seconds = (when - NTP_EPOCH).total_seconds()
        whole, fraction = int(seconds), int((seconds % 1) * 2**32)
        answer = bytearray(48)
        answer[0], answer[1] = 0x1C, 2  # leap 0, version 3, server; stratum 2
        answer[24:32] = data[40:48]  # the client's transmit time as our origin
        answer[40:48] = struct.pack(">II", whole, fraction)
        sock.sendto(bytes(answer), peer)
        print(f"answered {peer[0]}:{peer[1]} with {when.isoformat()}", flush=True)


if __name__ == "__main__":
    main()
