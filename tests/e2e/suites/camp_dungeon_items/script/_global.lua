-- The suite's part of the global script: the close request at the recording's end reads the
-- inventory and ends the suite.
check_floor_at_close(function()
  check("the buckler is in the bag", DAT_HasItem(BUCKLER))
  check("the party's herbs are still there", DAT_HasItem(0x02000001))
end)
