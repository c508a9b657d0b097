SELECT a /* , b */ -- , c
 FROM {x} T // the end