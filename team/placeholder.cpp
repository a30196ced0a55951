namespace team {}
