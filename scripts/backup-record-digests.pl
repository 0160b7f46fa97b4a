#!/usr/bin/perl
# Prints a backup's record of its copies (contents.bkl, contents.previous.bak, ...) with each
# copy's digest checked against the copy it stands for, in the record's folder: the digest
# stands as "<digest right>" or "<digest wrong>", every other byte as the record holds it. The
# digest is the program's (64-bit FNV-1a of the copy's bytes), and a copy is named as the
# program names it: campaign.tavrek's copy in contents.previous.bkl is campaign.previous.bkl,
# paints.ini's in contents.bak is paints_ini.bak.
#
#   perl scripts/backup-record-digests.pl <record>
use strict;
use warnings;
no warnings "portable";  # the 64-bit constants of the digest

die "usage: $0 <backup record>\n" unless @ARGV == 1;
my $record = $ARGV[0];
my ($folder, $name) = $record =~ m{^(.*)/([^/]*)$} ? ($1, $2) : (".", $record);
my ($previous, $set) = $name =~ /^contents\.(?:(previous)\.)?(\w+)$/
  or die "$record is no backup record\n";

sub copy_name {
  my ($file) = @_;
  my $copy = $file;
  $copy =~ s/\.(tavrek|dat)$// or $copy =~ s/\.([^.]+)$/_$1/;
  return $copy . ($previous ? ".previous" : "") . ".$set";
}

sub content_digest {
  use integer;
  my ($path) = @_;
  my $hash = 0xcbf29ce484222325;
  if (open(my $in, "<:raw", $path)) {
    local $/;
    my $bytes = <$in> // "";
    for my $byte (unpack("C*", $bytes)) {
      $hash ^= $byte;
      $hash = ($hash * 0x100000001b3) & 0xffffffffffffffff;
    }
  }
  return sprintf("%016x", $hash);
}

open(my $lines, "<:raw", $record) or die "cannot read $record: $!\n";
while (<$lines>) {
  if (/^(\S+) (\d+) ([0-9a-f]{16})(\r?)$/) {
    my ($file, $size, $digest, $cr) = ($1, $2, $3, $4);
    my $right = content_digest("$folder/" . copy_name($file)) eq $digest ? "right" : "wrong";
    print "$file $size <digest $right>$cr\n";
  } else {
    print;
  }
}
